#pragma once

#include "window/qt/card_keys.h"
#include "window/toolkit/form.h"

#include <QGroupBox>
#include <QMainWindow>
#include <QMargins>

#include <vector>

namespace bingo {

// The window of one form: its menu bar on top and below it the client area,
// where every control stands at its laid-out place. The widgets only draw
// the controls and pass input on; each follows its control's properties.
class FormWindow final : public QMainWindow {
public:
    explicit FormWindow(Form& form);
    ~FormWindow() override;

    QWidget& clientArea() { return *client_; }
    int menuBarHeight();
    // What the window manager draws around the window, zero while unknown.
    QMargins windowFrame() const;

    // The frame the window manager said it will put around the window when
    // it is first mapped.
    void expectFrame(QMargins frame);

    // Cuts every tie to the form: no widget follows a control or reaches it
    // after this.
    void detach();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setWindowKind(const FormLayout& layout);
    void buildClientArea(const FormLayout& layout);
    void buildMenus(const FormLayout& layout);
    void placeOnScreen();
    // The checked pattern of the Options menu, if the window has one.
    std::string chosenPattern() const;
    void describeDemo(QGroupBox& frame, const std::string& caption);
    // Input reaches the form only while the window is still its own.
    bool attached() const { return form_ != nullptr; }

    Form* form_;
    int clientWidth_;
    QWidget* client_ = nullptr;
    std::vector<Control*> followed_;
    std::vector<Label*> announcing_;
    QMargins expectedFrame_;
    CardKeys cardKeys_;
};

} // namespace bingo
