#pragma once
// Named threads, the current thread's name, priority and sleep.
#include <functional>
#include <string>
#include <thread>

namespace engine {

void setCurrentThreadName(const std::string& name);
std::string currentThreadName();   // empty when never named
void sleepMs(int ms);
// Tests: called on the sleeping thread before every sleepMs; nothing to stop observing.
void setSleepObserver(std::function<void(int ms)> observer);

class Thread {
public:
    Thread() = default;
    Thread(std::string name, std::function<void()> body) : name_(std::move(name)), body_(std::move(body)) {}
    ~Thread();                      // detaches a thread still running
    Thread(Thread&&) noexcept = default;
    Thread& operator=(Thread&&) noexcept;

    void setName(const std::string& name) { name_ = name; }
    const std::string& name() const { return name_; }
    void setPriority(int /*priority*/) {}   // no effect on this platform
    void start();
    void join();
    void detach();
    bool joinable() const { return thread_.joinable(); }
    std::thread::id id() const { return thread_.get_id(); }

private:
    std::string name_;
    std::function<void()> body_;
    std::thread thread_;
};

}  // namespace engine
