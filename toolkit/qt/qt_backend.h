// The Qt 6 Widgets backend: forms as QWidget windows, controls as QLineEdit, QLabel, QPushButton.
#pragma once

#include "toolkit/backend.h"

#include <QApplication>

#include <memory>

class QWidget;

namespace fibsum::qt {

class QtBackend final : public Backend {
public:
    // Creates the QApplication from the program's arguments.
    QtBackend(int& argc, char** argv);
    // Uses the QApplication that already exists (a test's).
    QtBackend();

    std::optional<std::string> loadResource(std::string_view name) override;
    std::unique_ptr<FormPeer> createForm(const FormDescription& description) override;
    int run() override;
    void reportFatal(std::string_view message) override;

    // The screen's logical resolution that layouts are scaled to, in dots per inch.
    static int screenDpi();

private:
    std::unique_ptr<QApplication> ownApplication_;
};

// The native widget behind a control peer or form peer of this backend (for tests and tools).
QWidget* widgetOf(const ControlPeer& peer);
QWidget* widgetOf(const FormPeer& peer);

} // namespace fibsum::qt
