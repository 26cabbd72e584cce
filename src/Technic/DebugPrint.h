#pragma once
// The levelled debug print. Printing is on and the threshold is 0, both fixed at the first
// call, so a message prints only at level 0 or below; every caller uses levels 1 to 3, which
// are held back. A printed message is formatted into at most 2,047 characters and written to
// the console unchanged. The answer is the number of characters formatted, 0 when held back.

#if defined(__GNUC__)
#define QF_PRINTF_LIKE(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define QF_PRINTF_LIKE(fmt, args)
#endif

int debugPrint(int level, const char* format, ...) QF_PRINTF_LIKE(2, 3);

// The same with a tag naming the calling module; the tag is not printed.
int debugPrint(const char* tag, int level, const char* format, ...) QF_PRINTF_LIKE(3, 4);

// A function handed every levelled message, formatted as for printing (at most 2,047
// characters), with its level and whether or not the threshold holds it back; it does not
// change what is printed. For tests, which check the messages that are never printed. Null
// (the default) hands nothing on. Answers the function it replaces.
using DebugPrintObserver = void (*)(int level, const char* text);
DebugPrintObserver setDebugPrintObserver(DebugPrintObserver observer);

// The fixed settings, as the first call set them.
bool debugPrintEnabled();
int debugPrintThreshold();
