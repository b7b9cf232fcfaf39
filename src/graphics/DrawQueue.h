#pragma once

// Draws every queued call far to near and empties the queue.
void FlushDrawCalls();
