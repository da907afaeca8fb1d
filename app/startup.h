#pragma once

namespace quor {

// Starts the tool: application object, main window, dialogs, event loop. Returns the exit code.
int runTool(int argc, char* argv[]);

} // namespace quor
