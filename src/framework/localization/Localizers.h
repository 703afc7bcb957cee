#pragma once

#include "platform/engine/scene/Behaviour.h"

namespace Framewell {

/// Gives the label that it is declared in the translation of a key, when that first becomes active.
class LocalizeString : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key MEMBER m_key)
    Q_PROPERTY(bool toUpper MEMBER m_toUpper)

protected:
    void Start() override;

private:
    QString m_key;
    bool m_toUpper = false;
};

/// Translates the labels below its item when that is built: for templates, which the scene's own pass never sees.
class ViewLocalizer : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    /// Before any code has put a player's text into a label.
    Turn GetTurn() const override { return Turn::Early; }
    void Awake() override;
};

/// Translates the labels of each cell that its table builds.
class CellLocalizer : public Engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    Turn GetTurn() const override { return Turn::Early; }
    void Awake() override;
};

/// Which tables to hand to translators. Only the authoring of the tables reads it.
struct LocalisationExportSettings {
    struct ExportSetting {
        QString m_exportName;
        QStringList m_toExport;
    };

    QStringList m_languages;
    QList<ExportSetting> m_exportSettings;
};

} // namespace Framewell
