#pragma once

// The back key went down this frame: Escape, or the pad's east (B) or back button.
bool BackKeyDown();
