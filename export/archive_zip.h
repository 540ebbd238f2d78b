#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

// The members of a zip archive (a workbook is one), read from its bytes through its central
// directory: each name with its content, stored or deflated. Nothing when the archive is
// not whole: a directory or a member cut short, a member that does not inflate to its size
// or whose CRC-32 differs, a method other than those two.
std::optional<QHash<QString, QByteArray>> lireArchiveZip(const QByteArray &octets);
