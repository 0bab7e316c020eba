#pragma once

namespace App {

/// Sets how the allocator keeps and gives back memory, for the whole process: first thing in `main`, in the game and in
/// the tools that draw as it does.
void TuneAllocator();

}  // namespace App
