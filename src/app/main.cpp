/*
 * Drops the program name, passes the rest on and exits with runApp's status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"

int main(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return app::runApp(args, std::cout, std::cerr);
}
