/*
 * Gathers callbacks, widget events and played effects into one ordered journal, and builds the
 * sheet, font, picture and sound the GUI tests work with. Sounds do not report themselves: they
 * are picked out of the audio recorder whenever an entry is added or the journal is read, so they
 * land before the entry that follows them. The journal and the count of recorder calls already
 * looked at are shared by the whole process, and clearing resets both together. The fixture clears
 * them at both ends of a test, so no test sees what another one raised.
 */
#include "tests/engine/gui/gui_test_support.h"

#include "engine/gui/GXsystemStaticLabel.h"
#include "stage/audio.h"

namespace gui_test {

namespace {

// Position in the recorder's call list up to which calls have been looked at. It counts calls of
// every kind, not just effects.
std::size_t g_SoundsSeen = 0;

// Moves the mark over the new calls and enters only the effects. With the mark at 3 and five calls
// recorded, calls 3 and 4 are looked at; if only call 4 plays an effect, one "sound" is added and
// the mark ends at 5. A second run then adds nothing.
void Note_Sounds() {
    const stage::RecordingAudio* pAudio = stage::recording_audio();
    if (pAudio == nullptr) return;
    const std::vector<stage::AudioCall>& calls = pAudio->calls();
    for (; g_SoundsSeen < calls.size(); ++g_SoundsSeen) {
        if (calls[g_SoundsSeen].op == stage::AudioOp::PlayEffect) Journal().push_back("sound");
    }
}

}  // namespace

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// The sounds go first: an effect played before this event must stand before it in the journal.
void Note(const std::string& entry) {
    Note_Sounds();
    Journal().push_back(entry);
}

// The reference is to the live journal, so entries noted later show up in it as well.
const std::vector<std::string>& Read_Journal() {
    Note_Sounds();
    return Journal();
}

// Skips everything recorded so far, so a sound played before the clearing never turns up as an
// entry afterwards.
void Clear_Journal() {
    Journal().clear();
    const stage::RecordingAudio* pAudio = stage::recording_audio();
    g_SoundsSeen = pAudio != nullptr ? pAudio->calls().size() : 0;
}

void Note_Begin(const qv::SGUIEventData& data) { Note("begin cb " + std::to_string(data.tagID)); }
void Note_Click(const qv::SGUIEventData& data) { Note("click cb " + std::to_string(data.tagID)); }

// The handler calls the function back with the id for this widget. It returns false when the
// children can't be made; entering the ready state comes last, once each child has its background,
// parent, index and place.
bool TestWidget::Setup(qv::CXPoint position, const std::vector<qv::CXPoint>& offsets, qv::CXSize size) {
    return qv::rootInternal.Get_GUIHandler().Setup_ConfigurableParent(
        *this, "Error - TestWidget::Setup()\n\n", [&](int id) {
            m_ID = id;
            m_LocalPosition = position;
            if (!Create_Children(static_cast<int>(offsets.size()))) return false;
            for (std::size_t i = 0; i < offsets.size(); ++i) {
                qv::GXConfigurable* pChild = m_pChildren[i];
                pChild->BackgroundStatic___Create(size, C_Looks, C_Fill, C_Border, 2);
                pChild->Set_Parent(this);
                pChild->Set_Index(static_cast<int>(i));
                pChild->Set_Local_Position(offsets[i]);
            }
            return Enter_Ready();
        });
}

int TestWidget::Index_Of(const qv::GXNode* pNode) const {
    for (int i = 0; i < m_ChildCount; ++i) {
        if (m_pChildren[static_cast<std::size_t>(i)] == pNode) return i;
    }
    return -1;
}

// An element of another widget gives -1 as its index, so tag 3 would read "3.-1".
std::string TestWidget::Name_Of(const qv::GXNode* pNode) const {
    return std::to_string(m_TagID) + "." + std::to_string(Index_Of(pNode));
}

void TestWidget::Event_TouchBegin(qv::GXNode* pTouched) { Note("event begin " + Name_Of(pTouched)); }

void TestWidget::Event_TouchEnd(qv::GXNode* pTouched, bool inside) {
    Note("event end " + Name_Of(pTouched) + (inside ? " in" : " out"));
}

// Eight glyphs to a row, 8 apart, with rows 10 high from y 32. Glyph 27 is at x 24, y 62 and 4
// wide. The widest reach is 56 + 6 = 62, so the glyphs stay clear of the cells that start at x 64.
qv::CXRect Glyph_Cell(int index) {
    return {static_cast<float>(index % 8 * 8), static_cast<float>(32 + index / 8 * 10),
            static_cast<float>(4 + index % 3), 10.0f};
}

void GUITest::SetUp() {
    MediaHandlerTest::SetUp();
    Register_Screens();
    Write_Picture(C_Sheet, 128, 160);
    qv::CXRectList cells;
    // The order matters: a cell's place in this list is the number the looks in the header refer
    // to.
    for (const qv::CXRect& cell :
         {qv::CXRect(0, 0, 16, 16), qv::CXRect(16, 0, 16, 4), qv::CXRect(32, 0, 4, 16), qv::CXRect(64, 0, 60, 30),
          qv::CXRect(64, 32, 10, 10), qv::CXRect(64, 48, 20, 20), qv::CXRect(88, 48, 20, 20)}) {
        cells.Add_Child(cell);
    }
    ASSERT_TRUE(qv::rootInternal.Get_TextureHandler().Create_Texture(sheet, C_Sheet, cells));
    ASSERT_TRUE(GUI().Set_Texture(sheet));
    qv::CXRectList glyphs;
    for (int i = 0; i < static_cast<int>(qv::C_Glyph_Characters.size()); ++i) glyphs.Add_Child(Glyph_Cell(i));
    GUI().m_GlyphCells = glyphs;
    Write_Font("tiny");
    ASSERT_TRUE(qv::rootInternal.Get_FontHandler().Create_Font(font, "tiny.fnt"));
    Write_Picture("pictures.png", 64, 64);
    qv::CXRectList pictureCells;
    for (const qv::CXRect& cell : {qv::CXRect(0, 0, 32, 32), qv::CXRect(32, 0, 16, 16), qv::CXRect(0, 32, 24, 24)}) {
        pictureCells.Add_Child(cell);
    }
    ASSERT_TRUE(qv::rootInternal.Get_TextureHandler().Create_Texture(picture, "pictures.png", pictureCells));
    Write_Dummy_File("click.mp3");
    ASSERT_TRUE(qv::rootInternal.Get_SoundHandler().Create_Sound(click, "click.mp3"));
    // Comes after all the creating, so nothing recorded during set-up counts as a sound of the
    // test.
    Clear_Journal();
    Mark_Logs();
}

void GUITest::TearDown() {
    Clear_Journal();
    MediaHandlerTest::TearDown();
}

}  // namespace gui_test
