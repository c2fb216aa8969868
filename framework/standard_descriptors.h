#pragma once

namespace fw {

// Opens /dev/null in place of any of standard input, output and error that
// the process was started without (`nerq 2>&-`, as some launchers start
// programs). Otherwise the next descriptor opened takes that number, and
// what is written to standard error lands in it: in the display
// connection, whose protocol it corrupts.
void OpenStandardDescriptors();

}  // namespace fw
