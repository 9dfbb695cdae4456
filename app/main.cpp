/*
 * Turns the arguments into options and hands them to the game, whose result becomes the exit code.
 * A parse error is handled before --help, so a bad flag beside --help still ends with 2.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/options.h"
#include "engine/base/log_console.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::parseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "game: " << parsed.error << "\n" << app::usage();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << app::usage();
        return 0;
    }
    engine::log::setConsoleDetails(parsed.options.verbose);
    return app::runGame(parsed.options, std::cout, std::cerr);
}
