#pragma once

#include <span>
#include <string>
#include <string_view>

#include "tools/playtest/Driver.h"

/// The text interface of `playtest`.
namespace Tools::Protocol {

inline constexpr std::string_view Usage =
    R"(usage: playtest --data DIR [--seed N] [--now UNIX_SECONDS] [--size 1280x720] [--lang en|ru]
                [--service KEY=VALUE]... [--scene Lobby|Combat] [--admin]

Reads a command a line, and answers each with a line of JSON: "scene", "errors", and "failed" for a bad command.
Coordinates are screenshot pixels from the top left.

  wait S                              run S seconds of frames
  down X Y | move X Y | up | tap X Y  the pointer
  type TEXT                           the keyboard
  tree                                "objects": every active object
  shot FILE                           draw a PNG; "draw_ms"
  skip S                              move the wall clock
  background | foreground             pause and focus
  service KEY VALUE                   change a stand-in
  record KEY                          "value": a stored record
)";

/// Reads the command line, without the program's name. Throws `std::invalid_argument` for a bad one.
Driver::Options ParseArguments(std::span<const std::string_view> arguments);

/// Carries out a command and gives its answer, with no line break in it. A bad command does nothing.
std::string Answer(Driver& driver, std::string_view line);

}  // namespace Tools::Protocol
