/*
 * Hands the command-line arguments to runTool and returns its exit code.
 */
#include "app/startup.h"

int main(int argc, char* argv[])
{
    return quor::runTool(argc, argv);
}
