#pragma once

// True when this thread has a GL context current. GL objects are deleted only
// then: after the window closed (or in headless runs) there is nothing to free.
bool GlContextIsCurrent();
