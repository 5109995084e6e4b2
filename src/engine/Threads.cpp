/*
 * Gives threads a full-length name, a sleep that tests can watch, and a movable handle that never
 * terminates the process on destruction. start() launches a lambda that names the new thread, runs
 * the body and logs an exception that escapes it. The full name lives in thread-local storage,
 * while the OS gets a shortened copy. The sleep observer is shared by all threads and guarded by
 * observerMutex.
 */
#include "engine/Threads.h"

#include <pthread.h>

#include <chrono>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "engine/Log.h"

namespace engine {

namespace {

thread_local std::string tlsThreadName;

std::mutex observerMutex;
std::shared_ptr<const std::function<void(int)>> sleepObserver;

// The OS keeps at most 15 bytes; cut on a UTF-8 character boundary.
std::string osThreadName(const std::string& name) {
    if (name.size() <= 15) return name;
    // If a two-byte character fills bytes 14 and 15, name[15] is a continuation byte, so n drops
    // to 14 and the whole character goes.
    size_t n = 15;
    while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
    return name.substr(0, n);
}

}  // namespace

void setCurrentThreadName(const std::string& name) {
    tlsThreadName = name;
    pthread_setname_np(pthread_self(), osThreadName(name).c_str());
}

std::string currentThreadName() {
    return tlsThreadName;
}

void setSleepObserver(std::function<void(int ms)> observer) {
    std::lock_guard<std::mutex> lock(observerMutex);
    sleepObserver = observer ? std::make_shared<const std::function<void(int)>>(std::move(observer)) : nullptr;
}

void sleepMs(int ms) {
    std::shared_ptr<const std::function<void(int)>> observer;
    {
        std::lock_guard<std::mutex> lock(observerMutex);
        // Copied under the lock but called outside it, so an observer may replace itself, and a
        // replaced one lives until its call returns.
        observer = sleepObserver;
    }
    if (observer) (*observer)(ms);
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

Thread::~Thread() {
    if (thread_.joinable()) thread_.detach();
}

Thread& Thread::operator=(Thread&& other) noexcept {
    if (this != &other) {
        // Move-assigning over a joinable std::thread would call std::terminate.
        if (thread_.joinable()) thread_.detach();
        name_ = std::move(other.name_);
        body_ = std::move(other.body_);
        thread_ = std::move(other.thread_);
    }
    return *this;
}

void Thread::start() {
    if (thread_.joinable()) throw std::logic_error("thread already started: " + name_);
    // Captures copies, so this object may be moved, renamed or destroyed while the thread runs.
    thread_ = std::thread([name = name_, body = body_] {
        setCurrentThreadName(name);
        if (!body) return;
        // An escaping exception would end the process; end only this thread.
        try {
            body();
        } catch (const std::exception& e) {
            log::write("THREAD " + name + " ENDED: " + e.what());
        } catch (...) {
            log::write("THREAD " + name + " ENDED");
        }
    });
}

void Thread::join() {
    // A thread joining itself would make std::thread throw, so that call does nothing.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void Thread::detach() {
    if (thread_.joinable()) thread_.detach();
}

}  // namespace engine
