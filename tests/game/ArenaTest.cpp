/*
 * Loads a scene with nothing but the arena in it and builds cars there from text pictures. Place
 * constructs a car, and Park also sets it playing.
 */
#include "tests/game/ArenaTest.h"

#include "game/General/KorvexStatics.h"
#include "scenes/Combat/Arena.h"

namespace Korvex {

ArenaTest::ArenaTest() {
    StartConfigs();
    // The refs are filled when the scene is built, so they can be used only after RunUntilScene.
    Scenes::Register("Arena", [this](Object& scene) {
        const Arena arena = BuildArena(scene);
        Environment = arena.Environment;
        View = arena.Camera;
    });
    Scenes::Load("Arena");
    RunUntilScene("Arena");
}

Car& ArenaTest::Place(const std::vector<std::string>& picture, Vec2 position, int index) {
    // Loading and construction are each given a frame to finish, hence the two calls of Frame().
    const auto load = Assets::Instantiate(Car::AssetPath);
    Frame();
    Car& car = load.Result()->Require<Car>();
    car.Start(car.Construct(*KorvexStatics::AsFCar(Blueprint(picture)), index));
    Frame();
    car.Owner().SetLocalScale({index == 0 ? 1.f : -1.f, 1}).SetPosition(position);
    return car;
}

Car& ArenaTest::Park(const std::vector<std::string>& picture, Vec2 position, int index) {
    Car& car = Place(picture, position, index);
    car.BeginPlay();
    car.DirectionMF(0);
    return car;
}

int ArenaTest::Lost(const Ref<SparePartBase>& part) {
    return part ? part->MyHealth->MaxHealth - part->MyHealth->CurrentHealth : INT32_MAX;
}

std::vector<Object*> ArenaTest::InUse(std::string_view tag) {
    std::vector<Object*> copies = Scenes::Root().Find(tag)->Children();
    std::erase_if(copies, [](const Object* copy) { return !copy->Active(); });
    return copies;
}

}  // namespace Korvex
