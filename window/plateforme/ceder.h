#pragma once

// Lets the window handle the events waiting at this moment, then returns.
void ceder();
