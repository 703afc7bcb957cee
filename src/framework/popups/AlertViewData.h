#pragma once

#include "platform/engine/Callback.h"

#include <QString>

namespace Framewell {

class AlertViewNew;

/// What a caller hands to a popup. Everything may stay empty; texts come already translated and are shown literally.
struct AlertViewData {
    virtual ~AlertViewData() = default;

    Engine::Callback<> OnWillShow;
    Engine::Callback<AlertViewNew*> OnShown;
    Engine::Callback<AlertViewNew*> OnWillHide;
    Engine::Callback<> OnHidden;
};

struct ChoiceAlertData : AlertViewData {
    Engine::Callback<> OnConfirm;
    Engine::Callback<> OnCancel;

    /// The back key closes a popup with neither choice, unless the caller cannot do without one.
    bool closingCountsAsCancel = false;
};

struct SingleButtonAlertData : ChoiceAlertData {
    SingleButtonAlertData() = default;
    SingleButtonAlertData(QString title, QString body, QString confirm)
        : m_titleText(std::move(title))
        , m_bodyText(std::move(body))
        , m_confirmButtonText(std::move(confirm))
    {
    }

    QString m_titleText;
    QString m_bodyText;
    QString m_confirmButtonText;
};

struct MessageChoiceAlertData : ChoiceAlertData {
    MessageChoiceAlertData() = default;
    MessageChoiceAlertData(QString title, QString body, QString confirm, QString cancel)
        : titleText(std::move(title))
        , bodyText(std::move(body))
        , confirmButtonText(std::move(confirm))
        , cancelButtonText(std::move(cancel))
    {
    }

    QString titleText;
    QString bodyText;
    QString confirmButtonText;
    QString cancelButtonText;
};

struct MultipleChoiceAlertData : ChoiceAlertData {
    /// Called with the chosen text, before OnConfirm.
    Engine::Callback<const QString&> OnConfirmChoice;

    QString titleText;
    QString descriptionText;
    QString choice1Text;
    QString choice2Text;
    QString choice3Text;
    QString cancelButtonText;
};

} // namespace Framewell
