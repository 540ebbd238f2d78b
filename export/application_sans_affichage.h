#pragma once

#include <QGuiApplication>

#include <memory>

// QPdfWriter and fonts need a QGuiApplication; the offscreen platform gives one with no
// display at all, for the command line's PDF files. A program that already has its
// application keeps it: the answer is then empty.
std::unique_ptr<QGuiApplication> applicationSansAffichage();
