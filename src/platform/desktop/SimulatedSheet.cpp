/*
 * Shows a sheet and passes its outcome to one callback: Show loads the view and fills it in, and
 * both a choice and a cancel end in Close, which destroys the item before it answers.
 */
#include "platform/desktop/SimulatedSheet.h"

#include "platform/engine/input/Input.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Stage.h"

namespace Platform {

using namespace Engine;

void SimulatedSheet::Show(const Contents& contents, Answer answer)
{
    auto* sheet = GetComponent<SimulatedSheet>(Stage::Get().Load(QUrl("qrc:/qml/Vorlex/Desktop/SheetView.qml")));
    sheet->m_contents = contents;
    sheet->m_answer = std::move(answer);
    emit sheet->filled();
}

void SimulatedSheet::Update()
{
    // Of several open sheets, just the last one found reacts to the key.
    if (!Input::IsBackPressed() || Scene::FindObjectsOfType<SimulatedSheet>().back() != this)
        return;
    Input::ConsumeBackKey();
    Cancel();
}

void SimulatedSheet::Close(std::optional<int> choice)
{
    Destroy(Item());
    m_answer(choice);
}

} // namespace Platform
