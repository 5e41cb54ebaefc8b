// A backend without a window system: it records what the toolkit core asks of it and lets a test
// act as the user, firing the events a native control would.
#pragma once

#include "toolkit/backend.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fibsum::fake {

// A native control. Like a real edit box it reports changed() whenever its text changes, also
// when the program sets it; labels and buttons report nothing on their own. The description's
// text is kept as it comes (UTF-8), since the fake converts nothing.
class FakeControlPeer final : public ControlPeer {
public:
    FakeControlPeer(const ControlDescription& description, ControlEvents& events,
                    std::vector<std::string>& log)
        : name_(description.name), class_(description.cls), bounds_(description.bounds),
          text_(description.text), events_(events), log_(log) {}
    ~FakeControlPeer() override { log_.push_back("destroy " + name_); }

    AnsiString text() const override { return text_; }
    void setText(std::string_view text) override {
        ++writes_;
        const bool differs = text_ != text;
        text_ = std::string(text);
        if (differs && class_ == ControlClass::Edit) {
            events_.changed();
        }
    }
    Bounds bounds() const override { return bounds_; }

    const std::string& name() const noexcept { return name_; }
    // How often the program has set the text.
    int writes() const noexcept { return writes_; }
    // The user types into the control: its text becomes `text`, then it reports the change.
    void userTypes(std::string_view text) {
        text_ = std::string(text);
        events_.changed();
    }
    void userClicks() { events_.clicked(); }
    // The events as the core handed them over, to fire any of them.
    ControlEvents& events() noexcept { return events_; }

private:
    std::string name_;
    ControlClass class_;
    Bounds bounds_;
    std::string text_;
    ControlEvents& events_;
    std::vector<std::string>& log_;
    int writes_ = 0;
};

class FakeFormPeer final : public FormPeer {
public:
    FakeFormPeer(const FormDescription& description, std::vector<std::string>& log)
        : name_(description.name), caption_(description.caption), bounds_(description.bounds),
          log_(log) {}
    ~FakeFormPeer() override { log_.push_back("destroy form " + name_); }

    // An edit announces its first text at once, as some window systems do on creation: a
    // handler bound too early would see it.
    std::unique_ptr<ControlPeer> createControl(const ControlDescription& description,
                                               ControlEvents& events) override {
        auto peer = std::make_unique<FakeControlPeer>(description, events, log_);
        controls_.push_back(peer.get());
        if (description.cls == ControlClass::Edit) {
            events.changed();
        }
        return peer;
    }
    void setTabOrder(const std::vector<ControlPeer*>& order) override {
        tabOrder_.clear();
        for (ControlPeer* peer : order) {
            tabOrder_.push_back(nameOf(peer));
        }
    }
    void setPrompt(ControlPeer& label, ControlPeer& control) override {
        prompts_.emplace_back(nameOf(&label), nameOf(&control));
    }
    void show(ControlPeer* firstFocus) override {
        ++shows_;
        firstFocus_ = firstFocus == nullptr ? std::string{} : nameOf(firstFocus);
    }
    std::string caption() const override { return caption_; }
    Bounds frameBounds() const override { return bounds_; }

    // The peer created for the control of that name, or null. Valid while the form lives.
    FakeControlPeer* control(std::string_view name) const {
        const auto it =
            std::find_if(controls_.begin(), controls_.end(),
                         [name](const FakeControlPeer* c) { return c->name() == name; });
        return it == controls_.end() ? nullptr : *it;
    }
    std::vector<std::string> createdNames() const {
        std::vector<std::string> names;
        for (const FakeControlPeer* c : controls_) {
            names.push_back(c->name());
        }
        return names;
    }
    const std::vector<std::string>& tabOrder() const noexcept { return tabOrder_; }
    const std::vector<std::pair<std::string, std::string>>& prompts() const noexcept {
        return prompts_;
    }
    int shows() const noexcept { return shows_; }
    // Name of the control given the first focus; empty if none was given.
    const std::string& firstFocus() const noexcept { return firstFocus_; }

private:
    // A peer this form did not create shows as "<foreign>".
    std::string nameOf(const ControlPeer* peer) const {
        const auto it = std::find(controls_.begin(), controls_.end(), peer);
        return it == controls_.end() ? std::string("<foreign>") : (*it)->name();
    }

    std::string name_;
    std::string caption_;
    Bounds bounds_;
    std::vector<std::string>& log_;
    std::vector<FakeControlPeer*> controls_;
    std::vector<std::string> tabOrder_;
    std::vector<std::pair<std::string, std::string>> prompts_;
    int shows_ = 0;
    std::string firstFocus_;
};

// Declare it before any form or application that uses it: the peers write to its log.
class FakeBackend final : public Backend {
public:
    std::map<std::string, std::string, std::less<>> resources; // name -> bytes
    int loopResult = 0;                                        // what run() returns
    int loopRuns = 0;
    std::vector<std::string> fatalMessages;
    std::vector<std::string> log; // destruction of peers, in order
    FakeFormPeer* lastForm = nullptr;
    int formsCreated = 0;

    std::optional<std::string> loadResource(std::string_view name) override {
        const auto it = resources.find(name);
        if (it == resources.end()) {
            return std::nullopt;
        }
        return it->second;
    }
    std::unique_ptr<FormPeer> createForm(const FormDescription& description) override {
        auto peer = std::make_unique<FakeFormPeer>(description, log);
        lastForm = peer.get();
        ++formsCreated;
        return peer;
    }
    int run() override {
        ++loopRuns;
        return loopResult;
    }
    void reportFatal(std::string_view message) override { fatalMessages.emplace_back(message); }
};

} // namespace fibsum::fake
