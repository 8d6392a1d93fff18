/*
 * Turns the part of a model's graph between one input and some outputs into an XNNPACK runtime,
 * and runs it. The constructor hands the file to a short-lived Builder, which defines the input
 * and the outputs, then recurses from the outputs through the nodes that produce their operands.
 * Weights, input and outputs live in _tensors, and the runtime keeps raw pointers into them. A
 * failed step clears one flag, and the runtime then stays null.
 */
#include "platform/face/tracker/Network.h"

#include "NetworkFile_generated.h"

#include <QFloat16>
#include <xnnpack.h>

#include <cstring>
#include <limits>
#include <numeric>

namespace {

constexpr float unbounded = std::numeric_limits<float>::infinity();
using Shape = std::vector<size_t>;

// An empty shape counts 1, as a scalar does, and {1, 192, 192, 3} counts 110592. The starting
// value is a size_t so that the product is computed in that type.
size_t countOf(const Shape &shape)
{
    return std::accumulate(shape.begin(), shape.end(), size_t(1), std::multiplies());
}

// A Relu fused into a node becomes the lower bound of its output, so it needs no node of its own.
float lowestOutput(netfile::Activation activation)
{
    return activation == netfile::Activation::Relu ? 0 : -unbounded;
}

// With this flag XNNPACK works out the padding from the input's size and demands that the four
// explicit paddings be 0, as the callers pass them.
uint32_t paddingFlag(netfile::Padding padding)
{
    return padding == netfile::Padding::Same ? XNN_FLAG_TENSORFLOW_SAME_PADDING : 0;
}

} // namespace

// Walks back from the outputs and defines what they need. The models' custom operators are thereby never reached.
class Network::Builder
{
public:
    // The model and graph are views into the file's bytes, which must outlive the builder. The
    // Network needs them no longer, since weights are copied out.
    Builder(Network &network, QByteArrayView file)
        : _network(network)
        , _model(*netfile::GetModel(file.data()))
        , _graph(*_model.graphs()->Get(0))
    {
        for (const netfile::Node *node : *_graph.nodes())
            _producers[node->outputs()->Get(0)] = node;
    }

    ~Builder() { xnn_delete_subgraph(_subgraph); }

    // Externals come first because their ids are reserved: with two outputs, ids 0 to 2 are the
    // input and the outputs in the order given.
    xnn_runtime_t build(int input, const std::vector<int> &outputs)
    {
        if (!_check(xnn_initialize(nullptr)) || !_check(xnn_create_subgraph(outputs.size() + 1, 0, &_subgraph)))
            return nullptr;
        _defineExternal(input, XNN_VALUE_FLAG_EXTERNAL_INPUT);
        for (int output : outputs)
            _defineExternal(output, XNN_VALUE_FLAG_EXTERNAL_OUTPUT);
        // With its producer forgotten, the input ends the walk. Otherwise the nodes before it
        // would be defined too.
        _producers.erase(input);
        for (int output : outputs)
            _computed(output);

        xnn_runtime_t runtime = nullptr;
        // A runtime that was created but can't be set up is deleted and nulled, so that isValid()
        // tells of both failures.
        if (_isSound && _check(xnn_create_runtime(_subgraph, &runtime))
            && !_check(xnn_setup_runtime(runtime, _externals.size(), _externals.data())))
            xnn_delete_runtime(std::exchange(runtime, nullptr));
        return runtime;
    }

private:
    // Once false, the flag stays false. Later definitions are still attempted, but no runtime is
    // made from them.
    bool _check(xnn_status status) { return _isSound = _isSound && status == xnn_status_success; }

    Shape _shape(int tensor) const
    {
        const auto &shape = *_graph.tensors()->Get(tensor)->shape();
        return {shape.begin(), shape.end()};
    }

    const uint8_t *_bytes(int tensor) const
    {
        return _model.buffers()->Get(_graph.tensors()->Get(tensor)->buffer())->data()->data();
    }

    // A tensor asked for twice gets the same storage. The map doesn't move its elements as it
    // grows, so pointers already given to XNNPACK stay good.
    float *_allocate(int tensor)
    {
        return _network._tensors.try_emplace(tensor, countOf(_shape(tensor))).first->second.values().data();
    }

    // With weights the value is constant; without them it is filled at run time. XNNPACK replaces
    // an invalid `id` by a new one and keeps a reserved one.
    uint32_t _define(const Shape &shape, const float *weights = nullptr, uint32_t id = XNN_INVALID_VALUE_ID,
                     uint32_t flags = 0)
    {
        _check(
            xnn_define_tensor_value(_subgraph, xnn_datatype_fp32, shape.size(), shape.data(), weights, id, flags, &id));
        return id;
    }

    void _defineExternal(int tensor, uint32_t flags)
    {
        _values[tensor] = _define(_shape(tensor), nullptr, _externals.size(), flags);
        _externals.push_back({_values[tensor], _allocate(tensor)});
    }

    // Weights are stored as they are, or at half precision behind a dequantize node.
    uint32_t _weights(int tensor, const Shape &shape)
    {
        float *values = _allocate(tensor);
        const size_t count = countOf(shape);
        // The dequantize node is looked up but not removed, so weights shared by several nodes are
        // found again. Its input holds two bytes a value: 100 weights take 200 bytes there and 400
        // once widened.
        if (const auto dequantize = _producers.find(tensor); dequantize != _producers.end()) {
            std::vector<qfloat16> halves(count);
            std::memcpy(static_cast<void *>(halves.data()), _bytes(dequantize->second->inputs()->Get(0)), count * 2);
            qFloatFromFloat16(values, halves.data(), qsizetype(count));
        } else {
            std::memcpy(values, _bytes(tensor), count * sizeof(float));
        }
        return _define(shape, values);
    }

    uint32_t _weights(int tensor) { return _weights(tensor, _shape(tensor)); }

    uint32_t _computed(int tensor)
    {
        if (!_values.contains(tensor))
            _values[tensor] = _define(_shape(tensor));
        // Taking the producer out of the map before defining it means that a tensor read by
        // several nodes is computed once. Its value must exist by then, as the node needs an id to
        // write to.
        if (const auto producer = _producers.extract(tensor))
            _check(_defineNode(*producer.mapped(), _values[tensor]));
        return _values[tensor];
    }

    // Operands are defined before the node that reads them, which gives XNNPACK the nodes in an
    // order it can run.
    xnn_status _defineNode(const netfile::Node &node, uint32_t out)
    {
        const auto operand = [&](int index) { return node.inputs()->Get(index); };
        const uint32_t in = _computed(operand(0));

        switch (_model.codes()->Get(node.code())->operation()) {
        case netfile::Operation::Convolution: {
            const auto &options = *node.options_as_ConvolutionOptions();
            const Shape kernel = _shape(operand(1)); // outputs, height, width, inputs
            // A kernel of {32, 3, 3, 16} is 3 by 3 and turns 16 channels into 32, in a single
            // group.
            return xnn_define_convolution_2d(_subgraph, 0, 0, 0, 0, kernel[1], kernel[2], options.stride_y(),
                                             options.stride_x(), 1, 1, 1, kernel[3], kernel[0],
                                             lowestOutput(options.activation()), unbounded, in, _weights(operand(1)),
                                             _weights(operand(2)), out, paddingFlag(options.padding()));
        }
        case netfile::Operation::DepthwiseConvolution: {
            const auto &options = *node.options_as_DepthwiseOptions();
            const Shape kernel = _shape(operand(1)); // 1, height, width, outputs
            const size_t channels = _shape(operand(0)).back();
            // The multiplier is the outputs per input channel: 16 channels and a kernel of {1, 3,
            // 3, 32} give 2.
            return xnn_define_depthwise_convolution_2d(
                _subgraph, 0, 0, 0, 0, kernel[1], kernel[2], options.stride_y(), options.stride_x(), 1, 1,
                kernel[3] / channels, channels, lowestOutput(options.activation()), unbounded, in, _weights(operand(1)),
                _weights(operand(2)), out, paddingFlag(options.padding()));
        }
        case netfile::Operation::MaxPool: {
            const auto &options = *node.options_as_PoolOptions();
            return xnn_define_max_pooling_2d(
                _subgraph, 0, 0, 0, 0, options.height(), options.width(), options.stride_y(), options.stride_x(), 1, 1,
                lowestOutput(options.activation()), unbounded, in, out, paddingFlag(options.padding()));
        }
        case netfile::Operation::Add: {
            const auto *options = node.options_as_AddOptions();
            // An Add may carry no options, which leaves its output unbounded.
            const float lowest = options ? lowestOutput(options->activation()) : -unbounded;
            return xnn_define_add2(_subgraph, lowest, unbounded, in, _computed(operand(1)), out, 0);
        }
        case netfile::Operation::Relu:
            return xnn_define_clamp(_subgraph, 0, unbounded, in, out, 0);
        case netfile::Operation::Prelu:
            // XNNPACK wants a flat list of slopes, one a channel, so {1, 1, 32} is passed as {32}.
            return xnn_define_prelu(_subgraph, in, _weights(operand(1), {_shape(operand(1)).back()}), out, 0);
        case netfile::Operation::Pad: {
            // One pair of before and after for each of the four dimensions. {0,0}, {0,1}, {0,1},
            // {0,0} adds a row of zeros at the bottom and a column at the right.
            int32_t pairs[4][2];
            std::memcpy(pairs, _bytes(operand(1)), sizeof pairs);
            Shape before, after;
            for (const auto &pair : pairs) {
                before.push_back(pair[0]);
                after.push_back(pair[1]);
            }
            return xnn_define_static_constant_pad(_subgraph, before.data(), after.data(), 0, in, out, 0);
        }
        default:
            // An operation not listed above makes the whole network invalid through _check().
            return xnn_status_unsupported_parameter;
        }
    }

    Network &_network;
    const netfile::Model &_model;
    const netfile::Graph &_graph;
    std::map<int, const netfile::Node *> _producers; // of the tensors whose nodes are not defined yet
    std::map<int, uint32_t> _values;
    // A value's place here is its XNNPACK id.
    std::vector<xnn_external_value> _externals;
    xnn_subgraph_t _subgraph = nullptr;
    bool _isSound = true;
};

Network::Network(QByteArrayView file, int input, const std::vector<int> &outputs)
    : _input(input)
{
    // _tensors is declared before _runtime, so the runtime goes first when both are destroyed.
    _runtime.reset(Builder(*this, file).build(input, outputs));
}

// Reads the storage behind input() and overwrites that behind output(). It needs a runtime, so
// check isValid() first.
void Network::run()
{
    xnn_invoke_runtime(_runtime.get());
}

Network::Storage::Storage(size_t count)
    : _count(count)
    , _floats(count + XNN_EXTRA_BYTES / sizeof(float))
{
}

void Network::RuntimeDeleter::operator()(xnn_runtime *runtime) const
{
    xnn_delete_runtime(runtime);
}
