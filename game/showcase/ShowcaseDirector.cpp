/*
 * Plays four demonstrations side by side. Start shows the status bar and launches one endless
 * coroutine for each of the gate, the dust, the bar and the crate, each with its own period and
 * sharing no state with the others. Only the gate's loop writes the caption.
 */
#include "game/showcase/ShowcaseDirector.h"

#include "engine/content/TemplateFields.h"

namespace {
constexpr int kMaxHp = 120;
}  // namespace

void ShowcaseDirector::ReadFields(const engine::TemplateFields& fields) {
    BaseScene::ReadFields(fields);
    fields.Read("_gate", _gate);
    fields.Read("_dust", _dust);
    fields.Read("_statusBar", _statusBar);
    fields.Read("_crate", _crate);
    fields.Read("_caption", _caption);
}

void ShowcaseDirector::Start() {
    if (_statusBar) _statusBar->ShowStatusBar();
    StartCoroutine(CycleGate());
    StartCoroutine(CycleDust());
    StartCoroutine(DrainStatusBar());
    StartCoroutine(ThrowCrate());
}

void ShowcaseDirector::Caption(const char* text) {
    if (_caption) _caption->text = text;
}

engine::Coroutine ShowcaseDirector::CycleGate() {
    while (_gate) {
        Caption("문이 열려 있다 · open_loop");
        co_await engine::WaitForSeconds{1.5f};
        Caption("문이 닫힌다 · close");
        _gate->CloseGate();  // "close_end" turns it into close_loop
        co_await engine::WaitForSeconds{2.0f};
        Caption("문이 열린다 · open");
        _gate->OpenGate();
        co_await engine::WaitForSeconds{1.0f};
        // Set by hand one second after OpenGate. With the three waits a round takes about 4.5
        // seconds.
        _gate->ChangeState(Gate::GateState::OpenLoop);
    }
}

engine::Coroutine ShowcaseDirector::CycleDust() {
    using FX = MovementDustFX::FX;
    const FX order[] = {FX::Dust_Move, FX::Dust_Jump, FX::Dust_DoubleJump, FX::Dust_Slip};
    for (int i = 0; _dust; ++i) {
        // The divisor must equal the number of entries in the list: i = 5 gives entry 1, the jump
        // puff.
        _dust->SetEffect(order[i % 4])->Show();
        co_await engine::WaitForSeconds{1.2f};
    }
}

engine::Coroutine ShowcaseDirector::DrainStatusBar() {
    // Runs 120, 114, ... 6, 0 and then 120 again, so the empty bar is shown for one step before it
    // refills.
    for (int hp = kMaxHp; _statusBar; hp = hp <= 0 ? kMaxHp : hp - 6) {
        _statusBar->SetHp(hp, kMaxHp);
        // Whole-number division: 120 gives 10, 114 gives 9, and 6 already gives 0.
        _statusBar->SetTurnText(hp * 10 / kMaxHp);
        co_await engine::WaitForSeconds{0.15f};
    }
}

engine::Coroutine ShowcaseDirector::ThrowCrate() {
    while (_crate) {
        // From under the platform: it passes up through it and lands on top.
        _crate->transform().SetPosition({2.4f, -5.2f, 0});
        // Replaces whatever speed the crate had, so each throw rises alike.
        _crate->SetVelocity({0, 9.5f});
        co_await engine::WaitForSeconds{3.0f};
    }
}
