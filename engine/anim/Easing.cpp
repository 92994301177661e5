/*
 * Maps the easing names used in files to plain functions that take a fraction of the way and
 * return the eased fraction. Most come from tweeny's curves through one template; linear and
 * stepped are written here. FindEasing is the way in by name.
 */
#include "engine/anim/Easing.h"

#include <cstdint>  // tweeny's header uses the fixed-width types without including them
#include <tweeny/easing.h>

#include <array>
#include <utility>

namespace engine {

namespace {

// Runs the curve from 0 to 1, so the result is itself a fraction that the caller can scale. Each
// instantiation is an ordinary function whose address fits the table.
template <class Curve>
float Ease(float fraction) {
    return Curve::template run<float>(fraction, 0.0f, 1.0f);
}

// Holds the start value until the very end: 0.99 gives 0, and 1 gives 1.
float Stepped(float fraction) { return fraction < 1 ? 0.0f : 1.0f; }

using E = tweeny::easing;
// The size must match the rows. One row too many does not compile, but one too few leaves an entry
// with an empty name and a null function.
constexpr std::array<std::pair<std::string_view, Easing>, 32> kEasings{{
    {"linear", &Linear},
    {"stepped", &Stepped},
    {"quadraticIn", &Ease<E::quadraticInEasing>},
    {"quadraticOut", &Ease<E::quadraticOutEasing>},
    {"quadraticInOut", &Ease<E::quadraticInOutEasing>},
    {"cubicIn", &Ease<E::cubicInEasing>},
    {"cubicOut", &Ease<E::cubicOutEasing>},
    {"cubicInOut", &Ease<E::cubicInOutEasing>},
    {"quarticIn", &Ease<E::quarticInEasing>},
    {"quarticOut", &Ease<E::quarticOutEasing>},
    {"quarticInOut", &Ease<E::quarticInOutEasing>},
    {"quinticIn", &Ease<E::quinticInEasing>},
    {"quinticOut", &Ease<E::quinticOutEasing>},
    {"quinticInOut", &Ease<E::quinticInOutEasing>},
    {"sinusoidalIn", &Ease<E::sinusoidalInEasing>},
    {"sinusoidalOut", &Ease<E::sinusoidalOutEasing>},
    {"sinusoidalInOut", &Ease<E::sinusoidalInOutEasing>},
    {"exponentialIn", &Ease<E::exponentialInEasing>},
    {"exponentialOut", &Ease<E::exponentialOutEasing>},
    {"exponentialInOut", &Ease<E::exponentialInOutEasing>},
    {"circularIn", &Ease<E::circularInEasing>},
    {"circularOut", &Ease<E::circularOutEasing>},
    {"circularInOut", &Ease<E::circularInOutEasing>},
    {"bounceIn", &Ease<E::bounceInEasing>},
    {"bounceOut", &Ease<E::bounceOutEasing>},
    {"bounceInOut", &Ease<E::bounceInOutEasing>},
    {"elasticIn", &Ease<E::elasticInEasing>},
    {"elasticOut", &Ease<E::elasticOutEasing>},
    {"elasticInOut", &Ease<E::elasticInOutEasing>},
    {"backIn", &Ease<E::backInEasing>},
    {"backOut", &Ease<E::backOutEasing>},
    {"backInOut", &Ease<E::backInOutEasing>},
}};

}  // namespace

float Linear(float fraction) { return fraction; }

// The match is exact, including case. An unknown name gives null, which the caller must check
// before calling the result.
Easing FindEasing(std::string_view name) {
    for (const auto& [known, easing] : kEasings)
        if (known == name) return easing;
    return nullptr;
}

}  // namespace engine
