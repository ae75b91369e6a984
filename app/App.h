/*
 * Runs the program from options to exit code.
 */
#pragma once

namespace toyshop {
/* Returns 2 for unreadable options or script, 1 when startup fails. */
int runApp(int argc, char** argv);
}
