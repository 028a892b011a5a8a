#pragma once

#include "home/data/datasource/remote_datasource.h"

#include <exception>
#include <thread>

namespace tavrinex::testing {

// Runs the work on a new thread, as a background worker does: it has its own database object
// and its own copy of the session state, and its database object is closed when the work ends,
// also when it throws. What the work throws is thrown here.
template <typename Work>
void runOnOwnThread(Work&& work)
{
    std::exception_ptr failure;
    std::thread thread([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        HomeRemoteDatasource::instance().close();
    });
    thread.join();
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace tavrinex::testing
