#pragma once

namespace engine {
class GameObject;
}

namespace Merge {

// Where collected coins count toward the level's score. The merge gameplay core implements it;
// pieces find it with Root::Managers::Lookup.
class MRG_ScoreSink {
public:
    virtual ~MRG_ScoreSink() = default;
    // source: the view the points fly from; may be none.
    virtual void AddScore(int amount, engine::GameObject* source) = 0;
};

}  // namespace Merge
