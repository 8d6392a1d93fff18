/*
 * Asks GStreamer's Video4Linux provider for its devices and turns each video source into an entry.
 * The provider runs from constructor to destructor, and entries() describes its current devices
 * anew at each call. Where it is missing or doesn't start, the list is empty.
 */
#include "platform/camera/CameraList.h"

namespace {

CameraList::Entry describe(GstDevice *device)
{
    CameraList::Entry entry;
    entry.info.name = QString::fromUtf8(gst::Ptr<gchar>(gst_device_get_display_name(device)).get());

    const gst::Ptr<GstCaps> caps(gst_device_get_caps(device));
    // One mode that isn't GRAY8 is enough to count as front-facing, and a mode without a format,
    // such as JPEG, counts too. Without caps the entry keeps no sizes and isn't front-facing.
    for (guint i = 0; caps && i < gst_caps_get_size(caps.get()); ++i) {
        const GstStructure *mode = gst_caps_get_structure(caps.get(), i);
        QSize size;
        // A size is often listed once per pixel format, but kept once. A mode whose width or
        // height is a range holds no plain integer and is skipped.
        if (gst_structure_get(mode, "width", G_TYPE_INT, &size.rwidth(), "height", G_TYPE_INT, &size.rheight(), nullptr)
            && !entry.info.resolutions.contains(size))
            entry.info.resolutions.append(size);
        // A webcam faces its user, but the infrared sensor beside it lists itself as a camera too.
        if (g_strcmp0(gst_structure_get_string(mode, "format"), "GRAY8") != 0)
            entry.info.isFrontFacing = true;
    }

    // The property comes back as a copy that the caller must free.
    gchar *path = nullptr;
    g_object_get(device, "device-path", &path, nullptr);
    entry.path = QString::fromUtf8(gst::Ptr<gchar>(path).get());
    return entry;
}

} // namespace

CameraList::CameraList()
{
    gst::init();
    _provider.reset(gst_device_provider_factory_get_by_name("v4l2deviceprovider"));
    if (_provider && !gst_device_provider_start(_provider.get()))
        _provider.reset();
}

CameraList::~CameraList()
{
    if (_provider)
        gst_device_provider_stop(_provider.get());
}

QList<CameraList::Entry> CameraList::entries() const
{
    QList<Entry> entries;
    GList *devices = _provider ? gst_device_provider_get_devices(_provider.get()) : nullptr;
    for (const GList *link = devices; link; link = link->next) {
        if (gst_device_has_classes(GST_DEVICE(link->data), "Video/Source"))
            entries.append(describe(GST_DEVICE(link->data)));
    }
    // The list and a reference to each device belong to the caller; the entries hold their own
    // copies of the strings.
    g_list_free_full(devices, gst_object_unref);
    return entries;
}
