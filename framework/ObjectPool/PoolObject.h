#pragma once

#include <string>

#include "framework/Prelude.h"

namespace NoxPlugin {

/// Marks an object as a pool's copy. Every pooled template carries one.
class PoolObject : public Component {
public:
    std::string PoolTag;
    int PoolID = 0;            // unique within its pool
    float ActivationTime = 0;  // scene time
    float Lifetime = -1;       // when above 0, it goes back by itself this many seconds after each activation
    float Timer = 0;

    void Init(std::string TagToSet, int IDToSet);
    std::string ToString() const;

private:
    void OnEnable() override;
    void OnUpdate() override;
};

}  // namespace NoxPlugin
