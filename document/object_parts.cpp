// The factories of the special objects' parts, installed by their modules.
#include "document/object_parts.h"

namespace {

// Null is a constant initialiser, in place before any start-up code runs, so a factory installed
// by another file's static initialiser is not overwritten.
GifDecoderFactory g_gifDecoderFactory = nullptr;
MetaFilePartFactory g_metaFileFactory = nullptr;
TextScrollerFactory g_textScrollerFactory = nullptr;
EditFieldFactory g_editFieldFactory = nullptr;
EffectFactory g_effectFactory = nullptr;
PluginFactory g_pluginFactory = nullptr;

}  // namespace

// The last factory set wins, and null uninstalls it; parts already made are not affected.
void SetGifDecoderFactory(GifDecoderFactory factory) { g_gifDecoderFactory = factory; }
// Null when no factory is installed or the factory itself returns null, so callers must test the
// result. The other Make functions follow the same pattern.
std::unique_ptr<CGifDecoderPart> MakeGifDecoder() {
  return g_gifDecoderFactory ? g_gifDecoderFactory() : nullptr;
}

void SetMetaFilePartFactory(MetaFilePartFactory factory) { g_metaFileFactory = factory; }
std::unique_ptr<CMetaFilePart> MakeMetaFilePart(const CMetaFileRecord& record) {
  return g_metaFileFactory ? g_metaFileFactory(record) : nullptr;
}

void SetTextScrollerFactory(TextScrollerFactory factory) { g_textScrollerFactory = factory; }
std::unique_ptr<CTextScrollerPart> MakeTextScroller() {
  return g_textScrollerFactory ? g_textScrollerFactory() : nullptr;
}

void SetEditFieldFactory(EditFieldFactory factory) { g_editFieldFactory = factory; }
// The owner is passed on by reference to the factory; the caller owns the field that comes back.
std::unique_ptr<CEditFieldPart> MakeEditField(CPageObject& owner) {
  return g_editFieldFactory ? g_editFieldFactory(owner) : nullptr;
}

void SetEffectFactory(EffectFactory factory) { g_effectFactory = factory; }
std::unique_ptr<CEffectPart> MakeEffect() { return g_effectFactory ? g_effectFactory() : nullptr; }

void SetPluginFactory(PluginFactory factory) { g_pluginFactory = factory; }
std::unique_ptr<CPluginPart> MakePlugin() { return g_pluginFactory ? g_pluginFactory() : nullptr; }
