#pragma once

#include <memory>

namespace quor {

class SerialPort;
class TfmConfirm;
class TfmErrorBox;
class TfmGetFreq;
class TfmMain;
class TfmNotifier;

// The tool's windows: the main window, then its four dialogs (owned by it through Qt parents).
struct Tool
{
    std::unique_ptr<TfmMain> fmMain;
    TfmConfirm* fmConfirm = nullptr;
    TfmGetFreq* fmGetFreq = nullptr;
    TfmNotifier* fmNotifier = nullptr;
    TfmErrorBox* fmErrorBox = nullptr;
};

// Creates the windows in their order over the given port; the application object must exist.
Tool createTool(std::unique_ptr<SerialPort> serial);

// Starts the tool: application object, windows, event loop until the main window closes.
int runTool(int argc, char* argv[]);

} // namespace quor
