#pragma once

#include <memory>

namespace quor {

class SerialPort;
class TfmMain;

// Creates the tool's windows in their order over the given port: the main window, then its four
// dialogs, which it owns through Qt parents. The application object must exist.
std::unique_ptr<TfmMain> createTool(std::unique_ptr<SerialPort> serial);

// Starts the tool: application object, windows, event loop until the main window closes.
int runTool(int argc, char* argv[]);

} // namespace quor
