/*
 * Answers commands from standard input, one at a time, until the input ends. Each answer is
 * flushed at once, so another program can wait for it before it sends the next command.
 */
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "app/Allocator.h"
#include "platform/Desktop/FolderContent.h"
#include "scenes/Catalogue.h"
#include "tools/playtest/Protocol.h"

int main(int count, char** words) {
    using namespace Tools;
    App::TuneAllocator();
    try {
        if (!Korvex::ContentHolds(Platform::FolderContent())) return EXIT_FAILURE;  // before the data folder
        Driver driver(Protocol::ParseArguments(std::vector<std::string_view>(words + 1, words + count)));
        for (std::string line; std::getline(std::cin, line);) std::cout << Protocol::Answer(driver, line) << std::endl;

        // Closed by hand, as the destructor would do it too late for the closing errors to be
        // printed.
        driver.Close();
        for (const std::string& error : driver.TakeErrors()) std::cerr << "error: " << error << '\n';
        return EXIT_SUCCESS;
    } catch (const std::invalid_argument& refusal) {
        // Has to precede the handler of its base class, which prints no usage.
        std::cerr << "error: " << refusal.what() << '\n' << Protocol::Usage;
    } catch (const std::exception& failure) {
        std::cerr << "error: " << failure.what() << '\n';
    }
    return EXIT_FAILURE;
}
