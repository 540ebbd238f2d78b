#pragma once

#include "instance_unique.h"

// Whether another copy runs, as a test says.
class InstanceScript : public InstanceUnique
{
public:
    bool autreCopieEnCours() override { return autreCopie; }
    bool autreCopie = false;
};
