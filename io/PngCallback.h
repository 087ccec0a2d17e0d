#pragma once
// The body of a libpng data callback (read or write). libpng leaves its
// calls by longjmp, so an exception from our side is kept in `failure` for
// the C++ caller, and libpng is told to fail only once the handler is over:
// the jump must not leave a caught exception open.
#include <exception>

#include <png.h>

template <class Transfer>
void TransferForLibpng(png_structp png, std::exception_ptr& failure, const char* what, Transfer transfer)
{
    bool failed = false;
    try {
        transfer();
    } catch (...) {
        failure = std::current_exception();
        failed = true;
    }
    if (failed) png_error(png, what);
}
