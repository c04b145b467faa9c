#pragma once

// The C++ library of the browser build (emscripten 3.1.6's libc++) still keeps coroutines in
// <experimental/coroutine>; every other library has the standard <coroutine>. The game names
// the two types it needs through stage::coro, so that this header is the only place that knows.
#if __has_include(<coroutine>)
#include <coroutine>
namespace stage::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace stage::coro
#else
#include <experimental/coroutine>
namespace stage::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace stage::coro
#endif
