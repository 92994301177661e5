#pragma once

// One stat of a hero or a monster as a small value object, so that a stat block reads as a list
// of named stats and code can treat any stat of a type alike.

// The interface of a stat value of type T.
template <class T>
class IStat {
public:
    virtual T GetValue() const = 0;
    virtual void SetValue(T t) = 0;
    virtual void AddValue(T t) = 0;

protected:
    ~IStat() = default;
};

// The common base of the stat value classes; it adds no behaviour.
class Stat {};

// The three operations on the one value every stat holds.
template <class T>
class StatValue : public Stat, public IStat<T> {
public:
    explicit StatValue(T value) : m_Value(value) {}

    T GetValue() const final { return m_Value; }
    void SetValue(T t) final { m_Value = t; }
    void AddValue(T t) final { m_Value += t; }

protected:
    ~StatValue() = default;

    T m_Value;
};

// An integer stat that bonuses can also raise by a fraction of itself.
class PercentageStat : public StatValue<int> {
public:
    using StatValue::StatValue;

    // Adds the whole part (toward zero) of value times the stat, taken in single precision:
    // 0.1 adds ten per cent, so 57 becomes 62.
    void AddPercentageValue(float value) { m_Value += static_cast<int>(static_cast<float>(m_Value) * value); }

protected:
    ~PercentageStat() = default;
};

class Health final : public StatValue<int> {
public:
    using StatValue::StatValue;
};

class AttackPower final : public PercentageStat {
public:
    using PercentageStat::PercentageStat;
};

class Defense final : public StatValue<float> {
public:
    using StatValue::StatValue;
};

class MovementSpeed final : public StatValue<float> {
public:
    using StatValue::StatValue;
};

class AttackSpeed final : public StatValue<float> {
public:
    using StatValue::StatValue;
};

class CriticalHitChance final : public StatValue<float> {
public:
    using StatValue::StatValue;
};

class CriticalHitDamage final : public PercentageStat {
public:
    using PercentageStat::PercentageStat;
};

class SkillCooldown final : public StatValue<int> {
public:
    using StatValue::StatValue;
};

class StatusResistance final : public StatValue<int> {
public:
    using StatValue::StatValue;
};

class DamageResistance final : public StatValue<int> {
public:
    using StatValue::StatValue;
};
