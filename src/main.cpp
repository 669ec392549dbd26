// The loghouse program: reads the command line and runs the program.
#include "program/command_line.h"

int main(int argc, char** argv) { return loghouse::RunCommandLine(argc, argv); }
