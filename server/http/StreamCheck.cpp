/*
 * Runs a state machine over the bytes of one client and returns those that may go on. `take` hands
 * the input to the step for the current phase, which says how many bytes it used up; as all
 * progress is kept in members, the input may be split anywhere. A head is held back until it has
 * been judged, while a body goes on as it is counted. After a whole request, further bytes wait
 * until the caller reports `answered` or `acceptHandshake`, and without that call nothing more
 * goes on.
 */
#include "server/http/StreamCheck.h"

#include "server/common/BodyLimits.h"
#include "server/common/Urls.h"

#include <algorithm>

namespace {

constexpr qsizetype MaxHeadBytes = 32 * 1024;
// The server's parser drops every field of a head with more, and its WebSocket handshake closes on a longer line, with
// its line end. A head that it would read otherwise must not reach it.
constexpr qsizetype MaxFields = 100;
constexpr qsizetype MaxHeadLineBytes = 8 * 1024;
constexpr qsizetype MaxChunkLineBytes = 64;
constexpr qint64 MaxFramePayload = 64 * 1024;
constexpr qint64 MaxControlPayload = 125;
// Any number of 18 digits fits a qint64, so converting a length that passed this limit can't
// overflow.
constexpr int MaxLengthDigits = 18;
constexpr int MaxChunkSizeDigits = 8;

enum CloseCode { ProtocolError = 1002, TooBig = 1009 };

bool isToken(const QByteArray &text)
{
    static const QByteArray others = "!#$%&'*+-.^_`|~";
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || others.contains(c);
    });
}

bool isFieldValue(const QByteArray &text)
{
    // The cast matters where char is signed: the byte 0xE9 would be -23 there and count as a
    // control character. Bytes from 0x80 up are accepted, and so is an empty value.
    return std::none_of(text.begin(), text.end(), [](char c) { return (uchar(c) < 0x20 && c != '\t') || c == 0x7F; });
}

// Only spaces and tabs surround a field's value; any other control character is part of it, and refused.
QByteArray withoutBlanks(const QByteArray &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t'))
        ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    return text.mid(begin, end - begin);
}

// Stricter than `toLongLong`, which would also take a sign or blanks in front, as in "+5".
bool isDigits(const QByteArray &text, int maxDigits)
{
    return !text.isEmpty() && text.size() <= maxDigits
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isHexDigits(const QByteArray &text, int maxDigits)
{
    return !text.isEmpty() && text.size() <= maxDigits && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

} // namespace

bool StreamCheck::asksForSocket(const QByteArray &upgrade, const QByteArray &connection)
{
    // Whole words are compared, so "keep-alive, Upgrade" asks for a socket and "upgrade-later"
    // does not.
    QByteArrayList options = connection.toLower().split(',');
    for (QByteArray &option : options)
        option = withoutBlanks(option);
    return withoutBlanks(upgrade).toLower() == "websocket" && options.contains("upgrade");
}

QByteArray StreamCheck::take(const QByteArray &bytes)
{
    QByteArray passed;
    const char *data = bytes.constData();
    qsizetype at = 0;
    while (at < bytes.size() && _phase != Phase::Refused) {
        const qsizetype left = bytes.size() - at;
        switch (_phase) {
        // Uses up no byte, only moves on. The phase thus stays `BetweenRequests` until the next
        // request begins, which lets the caller tell an idle client from one that is in the middle
        // of a head.
        case Phase::BetweenRequests:
            _phase = Phase::Head;
            break;
        case Phase::Head:
            at += _takeHead(data + at, left, passed);
            break;
        case Phase::Body:
            at += _takeBody(data + at, left, passed);
            break;
        case Phase::Answering:
            // After the last request, the rest is dropped unread.
            if (!_request.isLast)
                _waiting.append(data + at, left);
            at += left;
            break;
        case Phase::Frames:
            at += _takeFrame(data + at, left, passed);
            break;
        case Phase::Done:
            at += left;
            break;
        case Phase::Refused:
            break;
        }
    }
    // Bytes from before a refusal may still be in here, such as the chunks ahead of a bad one, so
    // the caller has to look at the phase as well.
    return passed;
}

QByteArray StreamCheck::answered()
{
    if (_phase != Phase::Answering)
        return {};
    _phase = _request.isLast ? Phase::Done : Phase::BetweenRequests;
    // `_waiting` is emptied before `take` runs, because `take` may fill it again: if requests B
    // and C waited for the answer to A, B goes on now and C is put back to wait for the answer to
    // B.
    return take(std::exchange(_waiting, {}));
}

QByteArray StreamCheck::acceptHandshake()
{
    if (_phase != Phase::Answering || !_request.isHandshake)
        return {};
    _phase = Phase::Frames;
    return take(std::exchange(_waiting, {}));
}

void StreamCheck::refuseSlowness()
{
    _refuse(408, "Request Timeout", "the request came too slowly");
}

void StreamCheck::refuseMisreading()
{
    _refuseMalformed();
}

// A head goes on only once it is whole and sound, so the server never acts on one that is not.
qsizetype StreamCheck::_takeHead(const char *bytes, qsizetype size, QByteArray &passed)
{
    // The blank line may arrive in pieces, with "\r\n\r" at the end of one call and "\n" in the
    // next, so the search starts three bytes back.
    const qsizetype searchFrom = qMax(qsizetype(0), _head.size() - 3);
    // One byte more than the limit is enough to see that the head is too long, and keeps the
    // buffer bounded.
    const qsizetype taken = qMin(size, MaxHeadBytes + 1 - _head.size());
    _head.append(bytes, taken);
    const qsizetype end = _head.indexOf("\r\n\r\n", searchFrom);
    if (end < 0) {
        if (_head.size() > MaxHeadBytes)
            _refuse(431, "Request Header Fields Too Large", "the head of the request is too large");
        return taken;
    }
    // What follows the blank line belongs to the body or the next request, and is given back
    // through the return value. If a first call brings 100 bytes and the head is 80 long, `rest`
    // is 20 and 80 are reported as used.
    const qsizetype rest = _head.size() - (end + 4);
    _head.chop(rest);
    _judgeHead();
    if (_phase != Phase::Refused)
        passed += std::exchange(_head, {});
    // `_judgeHead` moves on to `Body` if there is one; still being in `Head` means that the
    // request is already whole.
    if (_phase == Phase::Head)
        _endRequest();
    return taken - rest;
}

void StreamCheck::_judgeHead()
{
    const QByteArray head = _head.chopped(4);
    // Each CR and LF has to be half of a pair. A lone one might end a line for one parser and not
    // for another, which would then see different fields.
    const qsizetype lineEnds = head.count("\r\n");
    if (head.count('\r') != lineEnds || head.count('\n') != lineEnds)
        return _refuseMalformed();

    QByteArrayList lines = head.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    if (lines.first().size() + 2 > MaxHeadLineBytes)
        return _refuse(414, "URI Too Long", "the address of the request is too long");
    // Splitting at single spaces refuses doubled ones as well: "GET  / HTTP/1.1" gives four parts.
    // `takeFirst` leaves just the fields in `lines`.
    const QByteArrayList requestLine = lines.takeFirst().split(' ');
    if (requestLine.size() != 3 || !isToken(requestLine[0]) || requestLine[1].isEmpty() || !isFieldValue(requestLine[1])
        || requestLine[1].contains('\t') || (requestLine[2] != "HTTP/1.1" && requestLine[2] != "HTTP/1.0"))
        return _refuseMalformed();
    if (lines.size() > MaxFields || std::any_of(lines.begin(), lines.end(), [](const QByteArray &line) {
            return line.size() + 2 > MaxHeadLineBytes;
        }))
        return _refuse(431, "Request Header Fields Too Large", "the head of the request is too large");

    _request = {};
    // Values are collected in lists, not overwritten, so that a repeated field can be noticed
    // below.
    QByteArrayList lengths, encodings, upgrades, connections, expectations, keys, versions;
    for (const QByteArray &line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.left(colon).toLower();
        const QByteArray value = withoutBlanks(line.mid(colon + 1));
        // That includes a line folded onto the one before, and a blank before the colon.
        if (colon < 0 || !isToken(name) || !isFieldValue(value))
            return _refuseMalformed();
        _request.fieldNames.append(name);
        if (name == "content-length")
            lengths.append(value);
        else if (name == "transfer-encoding")
            encodings.append(value.toLower());
        else if (name == "upgrade")
            upgrades.append(value.toLower());
        else if (name == "connection")
            connections.append(value.toLower());
        else if (name == "expect")
            expectations.append(value.toLower());
        else if (name == "sec-websocket-key")
            keys.append(value);
        else if (name == "sec-websocket-version")
            versions.append(value);
    }
    const bool isOld = requestLine[2] == "HTTP/1.0";

    // One way to tell where the body ends, said once and plainly, or none.
    if (lengths.size() + encodings.size() > 1 || (lengths.size() == 1 && !isDigits(lengths[0], MaxLengthDigits))
        || (encodings.size() == 1 && (encodings[0] != "chunked" || isOld)))
        return _refuseMalformed();
    // The target is compared as it was sent, without decoding, so a path spelled with escapes gets
    // the limit for other requests.
    _maxBodyBytes
        = requestLine[1].startsWith(Urls::BucketPath.toLatin1()) ? BodyLimits::UploadBytes : BodyLimits::OtherBytes;
    _isChunked = !encodings.isEmpty();
    _bodyLeft = lengths.isEmpty() ? 0 : lengths[0].toLongLong();
    _request.bodyBytes = _bodyLeft;
    if (_bodyLeft > _maxBodyBytes)
        return _refuse(413, "Content Too Large", "the body is too large");
    const bool hasBody = _isChunked || _bodyLeft > 0;

    // The server joins repeated fields, and takes any request whose joined fields ask for a WebSocket for a handshake.
    if (upgrades.size() > 1 || connections.size() > 1)
        return _refuseMalformed();
    const QByteArray connection = connections.value(0);
    _request.isHandshake = asksForSocket(upgrades.value(0), connection);
    // Such a handshake is answered, as a request that can't be taken; the server would close it in silence.
    if (_request.isHandshake
        && (requestLine[0] != "GET" || hasBody || isOld || keys.size() != 1 || versions.size() != 1))
        return _refuseMalformed();

    QByteArrayList options = connection.split(',');
    for (QByteArray &option : options)
        option = withoutBlanks(option);
    // HTTP/1.1 keeps the connection unless told "close", while HTTP/1.0 ends it unless told
    // "keep-alive".
    _request.isLast = options.contains("close") || (isOld && !options.contains("keep-alive"));
    // An old client knows no interim answer.
    _isContinueDue = hasBody && !isOld && expectations.contains("100-continue");

    if (hasBody) {
        _phase = Phase::Body;
        _chunk = Chunk::Size;
        _line.clear();
    }
}

qsizetype StreamCheck::_takeBody(const char *bytes, qsizetype size, QByteArray &passed)
{
    if (!_isChunked || _chunk == Chunk::Data) {
        const qsizetype taken = qsizetype(qMin(qint64(size), _bodyLeft));
        passed.append(bytes, taken);
        _bodyLeft -= taken;
        if (_bodyLeft == 0 && !_isChunked)
            _endRequest();
        else if (_bodyLeft == 0)
            _chunk = Chunk::DataEnd;
        return taken;
    }

    // The lines around the data: taken whole, then judged.
    const qsizetype newline = QByteArrayView(bytes, size).indexOf('\n');
    const qsizetype taken = newline < 0 ? size : newline + 1;
    // The line may come in several pieces. It is held here and goes on only once complete and
    // accepted, and the limit keeps an endless one from piling up.
    _line.append(bytes, taken);
    if (_line.size() > MaxChunkLineBytes)
        _refuseMalformed();
    else if (newline >= 0 && _takeChunkLine(_line))
        passed += std::exchange(_line, {});
    return taken;
}

// Moves from one part of a chunked body to the next. For "5\r\nhello\r\n0\r\n\r\n" the steps are
// `Size`, `Data` with 5 bytes left, `DataEnd`, `Size`, and `Trailer`, whose empty line ends the
// request.
bool StreamCheck::_takeChunkLine(const QByteArray &line)
{
    if (!line.endsWith("\r\n")) {
        _refuseMalformed();
        return false;
    }
    const QByteArray text = line.chopped(2);
    switch (_chunk) {
    case Chunk::Size:
        // Extensions are refused too: nothing that speaks to this server sends them.
        if (!isHexDigits(text, MaxChunkSizeDigits)) {
            _refuseMalformed();
            return false;
        }
        _bodyLeft = text.toLongLong(nullptr, 16);
        // The announced size is added before any of its data arrives, so a chunk that would exceed
        // the limit is refused at its size line.
        _request.bodyBytes += _bodyLeft;
        if (_request.bodyBytes > _maxBodyBytes) {
            _refuse(413, "Content Too Large", "the body is too large");
            return false;
        }
        _chunk = _bodyLeft == 0 ? Chunk::Trailer : Chunk::Data;
        return true;
    case Chunk::DataEnd:
        // Anything other than a line end here means that the data did not match its announced
        // size.
        if (!text.isEmpty()) {
            _refuseMalformed();
            return false;
        }
        _chunk = Chunk::Size;
        return true;
    case Chunk::Trailer:
        // Only the closing empty line is accepted; trailer fields are refused.
        if (!text.isEmpty()) {
            _refuseMalformed();
            return false;
        }
        _endRequest();
        return true;
    case Chunk::Data:
        break;
    }
    return false;
}

void StreamCheck::_endRequest()
{
    _phase = Phase::Answering;
}

qsizetype StreamCheck::_takeFrame(const char *bytes, qsizetype size, QByteArray &passed)
{
    if (_payloadLeft > 0) {
        const qsizetype taken = qsizetype(qMin(qint64(size), _payloadLeft));
        passed.append(bytes, taken);
        _payloadLeft -= taken;
        return taken;
    }

    // The header is gathered byte by byte, as its length is known only from the second byte. The
    // payload, by contrast, is passed on in bulk above, still masked.
    _frameHead.append(bytes[0]);
    const auto byte = [this](qsizetype i) { return uchar(_frameHead[i]); };
    if (_frameHead.size() < 2)
        return 1;
    const int opcode = byte(0) & 0x0F;
    const bool isControl = opcode >= 8;
    const int shortLength = byte(1) & 0x7F;
    if (_frameHead.size() == 2) {
        const bool isKnown = opcode <= 2 || (opcode >= 8 && opcode <= 10);
        // Judged once, as soon as both bytes are there. The frame must be masked, with its
        // reserved bits clear and a known opcode; a control frame must also be unfragmented and
        // short enough to need no extended length.
        if ((byte(1) & 0x80) == 0 || (byte(0) & 0x70) != 0 || !isKnown
            || (isControl && ((byte(0) & 0x80) == 0 || shortLength > MaxControlPayload)))
            _refuse(ProtocolError, {}, {});
        return 1;
    }
    // The header is whole at 6, 8 or 14 bytes: the first two, an extended length of 0, 2 or 8, and
    // the masking key of 4.
    const int lengthBytes = shortLength == 126 ? 2 : shortLength == 127 ? 8 : 0;
    if (_frameHead.size() < 2 + lengthBytes + 4)
        return 1;

    quint64 length = quint64(shortLength);
    if (lengthBytes > 0) {
        // The extended length comes with its highest byte first: 0x01 0x00 gives 256.
        length = 0;
        for (int i = 0; i < lengthBytes; ++i)
            length = (length << 8) | byte(2 + i);
    }
    // Compared unsigned, so an eight-byte length with its top bit set counts as huge and not as
    // negative.
    if (length > quint64(MaxFramePayload)) {
        _refuse(TooBig, {}, {});
        return 1;
    }
    // The header goes on in one piece, after its length has been accepted. With an empty payload
    // nothing is left to pass, and the next byte starts a new header.
    passed += std::exchange(_frameHead, {});
    _payloadLeft = qint64(length);
    return 1;
}

void StreamCheck::_refuseMalformed()
{
    _refuse(400, "Bad Request", "the request is malformed");
}

// Setting the phase also ends the loop in `take`, and none of the other methods here leads out of
// it. For frames, `reason` and `error` are null and end up as empty strings.
void StreamCheck::_refuse(int code, const char *reason, const char *error)
{
    _phase = Phase::Refused;
    _refusal = {code, reason, error};
}
