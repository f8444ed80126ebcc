// SPDX-License-Identifier: MIT
// libxml2 reads the file without the network and without entity expansion;
// only element names, ids and the root's attributes are looked at.
#include "render/svg_outline.hpp"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <map>

namespace amud::art {

namespace {

// A missing attribute and an empty one both come back as an empty string. libxml2 allocates the
// value, so it is copied and freed here.
std::string attributeOf(xmlNode* node, const xmlChar* name)
{
    xmlChar* value = xmlGetProp(node, name);
    if (!value)
        return {};
    std::string out(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return out;
}

// The type is tested first because text and comment nodes also sit among an element's children.
// The name is compared without its namespace prefix, so an svg:g whose prefix is declared counts
// as a g.
bool isNamed(const xmlNode* node, const char* name)
{
    return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

// Looks only at what lies beneath the node, never at the node itself, which is why read() tests
// the root separately.
void collectText(xmlNode* node, std::vector<int>& lines)
{
    for (xmlNode* child = node->children; child; child = child->next) {
        if (isNamed(child, "text"))
            lines.push_back(static_cast<int>(xmlGetLineNo(child)));
        // The walk goes on below a text element too, so nested ones are listed after the one that
        // holds them.
        collectText(child, lines);
    }
}

// Every element's id, the root's included, in document order.
void collectIds(xmlNode* node, std::map<std::string, int>& first, std::vector<SvgRepeatedId>& repeated)
{
    if (node->type == XML_ELEMENT_NODE) {
        std::string id = attributeOf(node, reinterpret_cast<const xmlChar*>("id"));
        if (!id.empty()) {
            const int line = static_cast<int>(xmlGetLineNo(node));
            const auto [it, added] = first.emplace(id, line);
            if (!added)
                repeated.push_back({std::move(id), line, it->second});
        }
    }
    for (xmlNode* child = node->children; child; child = child->next)
        collectIds(child, first, repeated);
}

void silence(void*, const char*, ...) {}

}  // namespace

bool SvgOutline::hasGroup(std::string_view id) const
{
    for (const SvgGroup& g : groups) {
        if (g.id == id)
            return true;
    }
    return false;
}

// Null means the root lacks the attribute, while an empty value gives a pointer to an empty
// string. The pointer leads into this outline's map and must not outlive it.
const std::string* SvgOutline::attribute(std::string_view name) const
{
    const auto it = rootAttributes.find(name);
    return it == rootAttributes.end() ? nullptr : &it->second;
}

Result<SvgOutline> SvgOutline::read(std::string_view bytes, std::string_view fileName)
{
    // The handler stays installed after read() returns.
    xmlSetGenericErrorFunc(nullptr, silence);
    // The name is copied into a string because a string_view need not end in a zero byte. The
    // options keep libxml2 from reporting faults itself; the reason is fetched below from its last
    // error.
    xmlDoc* doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), std::string(fileName).c_str(), nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) {
        const xmlError* last = xmlGetLastError();
        std::string message = "not well-formed XML";
        if (last && last->message) {
            std::string what(last->message);
            // libxml2 ends its messages with a newline, which would break the text inside the
            // parentheses.
            while (!what.empty() && (what.back() == '\n' || what.back() == ' '))
                what.pop_back();
            message += " (" + what + ")";
        }
        return Result<SvgOutline>::failed({std::string(fileName), last ? last->line : 0, std::move(message)});
    }
    Result<SvgOutline> read;
    SvgOutline& outline = read.value.emplace();
    xmlNode* root = xmlDocGetRootElement(doc);
    if (root) {
        outline.rootName = reinterpret_cast<const char*>(root->name);
        // Keys are names without their prefix, so xlink:href would be filed as href. Namespace
        // declarations such as xmlns are not in libxml2's attribute list and do not appear here.
        for (xmlAttr* a = root->properties; a; a = a->next)
            outline.rootAttributes[reinterpret_cast<const char*>(a->name)] = attributeOf(root, a->name);
        // Only the root's direct children count as groups; a g nested deeper, or one without an
        // id, is passed over.
        for (xmlNode* child = root->children; child; child = child->next) {
            if (!isNamed(child, "g"))
                continue;
            std::string id = attributeOf(child, reinterpret_cast<const xmlChar*>("id"));
            if (!id.empty())
                outline.groups.push_back({std::move(id), static_cast<int>(xmlGetLineNo(child))});
        }
        collectText(root, outline.textLines);
        std::map<std::string, int> firstLines;
        collectIds(root, firstLines, outline.repeatedIds);
        // The root's own line comes after those of the text elements inside it.
        if (isNamed(root, "text"))
            outline.textLines.push_back(static_cast<int>(xmlGetLineNo(root)));
    }
    // Names, values and line numbers have all been copied into the outline by now, so nothing in
    // it points into the document.
    xmlFreeDoc(doc);
    return read;
}

}  // namespace amud::art
