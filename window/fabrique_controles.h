#pragma once

#include "disposition.h"

#include <QWidget>

#include <array>
#include <initializer_list>
#include <utility>

// The window's controls by their layout id, the client area first.
using Controles = std::array<QWidget *, disposition::nombreIds>;

// Builds the client area (a child of `fenetre`) and every control of the layout table in
// it: placed, lettered, coloured and given its cursor as the table says, then chained in
// the layout's tab order, the first of which takes the focus.
Controles fabriquerControles(QWidget *fenetre);

template<typename T>
T *controle(const Controles &controles, disposition::Id id)
{
    auto *w = qobject_cast<T *>(controles[disposition::rang(id)]);
    Q_ASSERT(w);
    return w;
}

// Points each pointer at the control of its id.
template<typename T>
void prendreControles(const Controles &controles, std::initializer_list<std::pair<T **, disposition::Id>> pointeurs)
{
    for (const auto &[pointeur, id] : pointeurs)
        *pointeur = controle<T>(controles, id);
}
