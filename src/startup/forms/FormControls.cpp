/*
 * Gives the sign-in controls the behaviour that depends on timing: when a field takes the
 * keyboard, and when an Enter key that came too early takes effect.
 */
#include "startup/forms/FormControls.h"

#include "platform/engine/Application.h"

void InputField::start()
{
    // A phone has put its keyboard away by the time the app returns, and only a field selected anew brings it back.
    Application::instance()->onFocus.addListener(this, [this](bool hasFocus) {
        if (hasFocus)
            setIsSelected(false);
    });
    connect(this, &InputField::isSelectedChanged, this, [this] {
        if (!isSelected())
            return;
        ++_selections;
        qInfo().noquote() << "[QuilloAuth] onTapInputField:" << objectName();
    });
}

void InputField::selectAfterSlide()
{
    // The count is shared by all fields. If it was 3 when asked and the player taps another field
    // meanwhile, it is 4 and the keyboard stays there.
    after(0.2, [this, asked = _selections] {
        if (_selections == asked)
            select();
    });
}

FormButton::FormButton(QObject *parent, const QString &name)
    : FormControl(parent, name)
{
    // An Enter that waited for the checks is used up here, so it submits once.
    connect(this, &FormButton::isLitChanged, this, [this] {
        if (isLit() && std::exchange(_isSubmitting, false))
            Q_EMIT submitted();
    });
    // Checks that end without lighting the button drop the waiting Enter. A flow must therefore
    // light the button before it ends the checks.
    connect(this, &FormButton::isCheckingChanged, this, [this] {
        if (!isChecking())
            _isSubmitting = false;
    });
}

void FormButton::submit()
{
    if (isLit())
        Q_EMIT submitted();
    else
        _isSubmitting = isChecking();
}
