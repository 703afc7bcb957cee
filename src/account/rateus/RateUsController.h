/*
 * Declares the rating popup, whose sections are items assigned from QML and whose clicks arrive
 * through the invokable methods. Open pushes the one instance that holds the role, and OnWillShow
 * resets it, so no state carries over between visits. The rating is the only state that the click
 * handlers pass on to each other.
 */
#pragma once

#include "framework/navigation/ScreenController.h"
#include "platform/engine/Shielded.h"
#include "platform/engine/controls/InputField.h"

#include <QColor>

namespace Vorlex {

/// The popup that asks for one to five stars: many lead to the store page, few to a feedback text.
class RateUsController : public Framewell::ScreenController, public Engine::Role<RateUsController> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* starsRoot MEMBER m_starsRoot)
    Q_PROPERTY(QQuickItem* starsActiveRoot MEMBER m_starsActiveRoot)
    Q_PROPERTY(QQmlListProperty<QQuickItem> stars READ Stars)
    Q_PROPERTY(QQuickItem* rateUs MEMBER m_rateUs)
    Q_PROPERTY(QQuickItem* maybeLater MEMBER m_maybeLater)
    Q_PROPERTY(QQuickItem* giveFeedback MEMBER m_giveFeedback)
    Q_PROPERTY(QQuickItem* review MEMBER m_review)
    Q_PROPERTY(QQuickItem* feedback MEMBER m_feedback)
    Q_PROPERTY(Engine::InputField* feedbackInput MEMBER m_feedbackInput)
    Q_PROPERTY(QQuickItem* thankYou MEMBER m_thankYou)

public:
    // Colours of the stars: the default for those beyond the rating, and one of the other two for
    // those within it.
    static inline const QColor s_defaultColor{0, 66, 92};
    static inline const QColor s_lowRatingColor{245, 166, 35};
    static inline const QColor s_highRatingColor{246, 216, 57};

    static void Open() { Get().PushScreen(); }

    Q_INVOKABLE void OnStarsClicked(int starIndex);
    Q_INVOKABLE void OnSubmitReviewClicked();
    Q_INVOKABLE void OnGiveFeedbackClicked();
    Q_INVOKABLE void OnSubmitClicked();
    Q_INVOKABLE void OnLaterClicked();
    Q_INVOKABLE void OnCloseClicked();
    Q_INVOKABLE void OnDoneClicked()
    {
        Engine::Shielded([&] { ClosePopup(); });
    }

    // Takes the text as an argument but the rating from the object, so call it after a star has
    // been chosen.
    void LogFeedbackEvent(const QString& feedback);
    /// Opens a mail to support with the feedback and who sends it.
    static void SendFeedbackEmail(const QString& feedback);
    void ClosePopup();

    [[nodiscard]] int Rating() const { return m_rating; }
    // QML appends straight into m_stars through this list, without a setter in between.
    [[nodiscard]] QQmlListProperty<QQuickItem> Stars() { return {this, &m_stars}; }

protected:
    void OnWillShow() override { ResetAll(); }

private:
    void ResetAll();
    static void Show(QQuickItem* section, bool isShown);

    QQuickItem* m_starsRoot = nullptr;
    QQuickItem* m_starsActiveRoot = nullptr;
    // The order is the rating: the first item stands for one star.
    QList<QQuickItem*> m_stars;
    QQuickItem* m_rateUs = nullptr;
    QQuickItem* m_maybeLater = nullptr;
    QQuickItem* m_giveFeedback = nullptr;
    QQuickItem* m_review = nullptr;
    QQuickItem* m_feedback = nullptr;
    Engine::InputField* m_feedbackInput = nullptr;
    QQuickItem* m_thankYou = nullptr;
    // 0 until a star is clicked, and again after each reset.
    int m_rating = 0;
};

} // namespace Vorlex
