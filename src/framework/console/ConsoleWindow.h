#pragma once

#include "framework/console/ConsoleLog.h"
#include "framework/core/Singleton.h"

#include <atomic>

namespace Framewell {

/// Shows the process's log on screen, for a device without a terminal. ConsoleView is its layout.
class ConsoleWindow : public Engine::Behaviour, public Singleton<ConsoleWindow> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool openOnError MEMBER m_openOnError)
    Q_PROPERTY(int logSize MEMBER m_logSize)
    Q_PROPERTY(QQuickItem* backgroundTint MEMBER m_backgroundTint)
    Q_PROPERTY(QQuickItem* scrollView MEMBER m_scrollView REQUIRED)
    Q_PROPERTY(QQuickItem* consoleButton MEMBER m_consoleButton REQUIRED)
    Q_PROPERTY(bool minimized READ Minimized NOTIFY changed)
    Q_PROPERTY(int severity READ Severity NOTIFY changed)
    Q_PROPERTY(qreal buttonHeight READ CalculateButtonHeight NOTIFY changed)
    Q_PROPERTY(QVariantList lines MEMBER m_shownLines NOTIFY linesChanged)

public:
    static constexpr qreal CloseButtonHeight = 100;

    ~ConsoleWindow() override { StopListening(); }

    /// May be called from any thread; the screen follows in the next frame.
    void Log(const QString& log, const QString& stack, LogType type);

    /// Both empty the console.
    void SetLogSize(int newSize);
    void Clear() { SetLogSize(m_logSize); }

    [[nodiscard]] bool Minimized() const { return m_isMinimized; }
    Q_INVOKABLE void ShowConsoleWindow(bool show);

    /// Collapses the console and forgets that there were warnings or errors.
    Q_INVOKABLE void Close();

    /// An invisible button still opens the console.
    void SetDebugButtonsInvisible(bool invisible) { SetGUIColorTransparent(invisible); }
    void SetGUIColorTransparent(bool transparent)
    {
        if (m_consoleButton)
            m_consoleButton->setOpacity(transparent ? 0 : 1);
    }

    /// The room above the lines.
    [[nodiscard]] qreal CalculateButtonHeight() const;

signals:
    void changed();
    void linesChanged();

protected:
    void Awake() override { Clear(); }
    void OnEnable() override;
    void Start() override { OnStart(); }
    void Update() override;
    void OnDisable() override { StopListening(); }

    // For a derived console with debug buttons of its own.
    virtual void OnStart() { }
    virtual void DrawGui() { }
    [[nodiscard]] virtual qreal GetChildButtonHeight() const { return 0; }
    [[nodiscard]] virtual int GetChildButtonRowCount() const { return 0; }

private:
    [[nodiscard]] int Severity() const { return int(m_log.State()); }
    void StopListening();
    void ShowLines();

    bool m_openOnError = false;
    int m_logSize = 256;
    QQuickItem* m_backgroundTint = nullptr;
    QQuickItem* m_scrollView = nullptr;
    QQuickItem* m_consoleButton = nullptr;
    ConsoleLog m_log;
    std::atomic<bool> m_isMinimized = false;
    std::atomic<bool> m_hasChanged = true;
    QVariantList m_shownLines;
};

} // namespace Framewell
