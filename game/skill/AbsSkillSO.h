#pragma once

// A skill's data asset: the values a buff takes from the hero when it is made and what it
// does to the hero when applied.
class AbsSkillSO {
public:
    virtual ~AbsSkillSO() = default;
    virtual void Initialized() = 0;
    virtual void Apply() = 0;
};
