#pragma once
// The application's wait cursor, shown over a step that keeps the user
// waiting (a command repeated until the instrument answers). Calls nest: the
// cursor goes back when every Begin has had its End.

void BeginWaitCursor();
void EndWaitCursor();

namespace ostrel::platform {

// How many Begins are waiting for their End (tests).
int WaitCursorDepth();

} // namespace ostrel::platform
