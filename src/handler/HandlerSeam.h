#pragma once
// Where the operations the message handlers call of classes not built yet report their calls:
// each such stand-in (GamePanel::openType9 ...) tells
// its name as "Class.operation" and its arguments in order, and does nothing else. When the
// class carries the operation, its stand-in goes. Tests listen through `called`.
#include <any>
#include <functional>
#include <string>
#include <vector>

struct HandlerSeam {
    static std::function<void(const std::string& operation, const std::vector<std::any>& args)> called;

    static void note(const std::string& operation, std::vector<std::any> args = {});
};
