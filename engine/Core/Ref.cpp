#include "engine/Core/Ref.h"

#include "platform/Log.h"

namespace Engine {
namespace {

/// Each living thing holds a slot. Its death raises the slot's generation, which is all that its references see.
struct Slots {
    std::vector<std::uint32_t> Generations{0};  // slot 0 stands for nothing
    std::vector<std::uint32_t> Free;
};

Slots& AllSlots() {
    static Slots slots;
    return slots;
}

}  // namespace

std::uint32_t* Lifeline::s_generations = nullptr;

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.Free.empty()) {
        slots.Free.push_back(std::uint32_t(slots.Generations.size()));
        slots.Generations.push_back(0);
        Lifeline::s_generations = slots.Generations.data();
    }
    m_life.m_slot = slots.Free.back();
    m_life.m_generation = slots.Generations[m_life.m_slot];
    slots.Free.pop_back();
}

void Tracked::Expire() {
    if (!m_life.Alive()) return;
    Slots& slots = AllSlots();
    ++slots.Generations[m_life.m_slot];
    slots.Free.push_back(m_life.m_slot);
}

void FailOnEmptyRef() {
    Log::Fatal("Followed a reference to nothing.");
}

}  // namespace Engine
