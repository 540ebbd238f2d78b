#pragma once

#include "boite.h"

// The notice box shown by a click on the logo and by "À &propos de LANEPACEv1": the
// program's name, version and description, then the terms of use, in eighteen lines (in French),
// in the application's language (context Notice).
Boite boiteNotice();
