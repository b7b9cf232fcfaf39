#pragma once

// Puts every singleton and process-wide value the tests touch back as a fresh
// test program has them once the layers are connected: scenes and objects
// first, then the systems and registries they use, then the plain globals,
// the replaced sources and the seams. It calls no GL itself, and the GL
// registries free their objects only while a context is current (the window
// tests); without one (the unit tests) they just forget them. The test
// programs run it before and after every test.
void ResetProcessState();
