#pragma once

#include "platform/engine/Component.h"

#include <functional>

// The state of the controls on a sign-in page. A flow changes it; FormField, FieldWarning and ContinueButton show it,
// under the same objectName.

/// Declares such a control as a member that QML can read. Goes at the top of a class.
#define ZIB_FORM_CONTROL(Type, name)                                                                                   \
    Q_PROPERTY(Type *name MEMBER name CONSTANT)                                                                        \
public:                                                                                                                \
    Type *const name = new Type(this, #name);                                                                          \
                                                                                                                       \
private:

class FormControl : public Component
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    FormControl(QObject *parent, const QString &name)
        : Component(parent)
    {
        setObjectName(name);
    }
};

class InputField : public FormControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A flow owns it.")
    ZIB_PROPERTY(QString, text, setText)
    /// The tick that says the text will do.
    ZIB_PROPERTY(bool, isChecked, showCheck, false)
    /// Whether it has the keyboard. Setting it takes the keyboard, or gives it up.
    ZIB_PROPERTY(bool, isSelected, setIsSelected, false)

public:
    using FormControl::FormControl;

    void select() { setIsSelected(true); }
    /// Takes the keyboard once the page has slid in, unless the player has put it in a field by then.
    void selectAfterSlide();

protected:
    void start() override;

private:
    /// How often any field has taken the keyboard.
    static inline int _selections = 0;
};

class FormWarning : public FormControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A flow owns it.")
    ZIB_PROPERTY(bool, isShown, setIsShown, false)

public:
    using FormControl::FormControl;

    /// Plays from its start, so that a repeated failure is noticed.
    void show()
    {
        hide();
        setIsShown(true);
    }
    void hide() { setIsShown(false); }
    /// What an UnreachableRetry calls to show and hide this.
    std::function<void(bool)> shower()
    {
        return [this](bool isShown) { isShown ? show() : hide(); };
    }
};

class FormButton : public FormControl
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A flow owns it.")
    /// Only a lit button can be tapped.
    ZIB_PROPERTY(bool, isLit, setLit, false)
    /// The page's live checks have yet to light it or leave it grey.
    ZIB_PROPERTY(bool, isChecking, setIsChecking, false)

public:
    FormButton(QObject *parent, const QString &name);

    /// The Enter key of the page's last field: acts now when lit, and after the checks when they are under way.
    Q_INVOKABLE void submit();

Q_SIGNALS:
    /// The button is to act as when it is tapped.
    void submitted();

private:
    bool _isSubmitting = false;
};
