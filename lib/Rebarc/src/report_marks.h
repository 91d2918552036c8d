// Report-store conventions shared by the checks of this library.
#pragma once

// Head of a value text that reports an exceeded limit: the replaying report
// shows it as a failed line. Spelt as two literals so that "06" is not read as
// part of the hex escape.
#define REBARC_OVER "\x01" "06"
